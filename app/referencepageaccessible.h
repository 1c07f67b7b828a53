// SPDX-License-Identifier: MIT
#pragma once

class QAccessibleInterface;
class QTextBrowser;

namespace cirranox {

// The interface of a reference window's page, read line by line.
QAccessibleInterface* newReferencePageAccessible(QTextBrowser* page);

} // namespace cirranox
