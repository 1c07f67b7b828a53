// SPDX-License-Identifier: MIT
#pragma once

namespace cirranox {

// What a screen reader hears of the tab strip, labels, rule lines, text
// boxes, list boxes, reference pages and the main window's page area, and
// that no control off screen reaches it. Call once at start-up.
void installAccessibility();

} // namespace cirranox
