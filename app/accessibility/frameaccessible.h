// SPDX-License-Identifier: MIT
#pragma once

class QAccessibleInterface;
class QFrame;

namespace cirranox {

// The interface of a plain QFrame: a rule line when nothing is inside it.
QAccessibleInterface* newFrameAccessible(QFrame* frame);

} // namespace cirranox
