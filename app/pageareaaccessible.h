// SPDX-License-Identifier: MIT
#pragma once

class QAccessibleInterface;
class QWidget;

namespace cirranox {

// The interface of the main window's page area, where the panels take turns.
QAccessibleInterface* newPageAreaAccessible(QWidget* area);

} // namespace cirranox
