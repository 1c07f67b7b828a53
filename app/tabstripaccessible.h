// SPDX-License-Identifier: MIT
#pragma once

namespace cirranox {

// Lets screen readers see the tab strip as a list of page tabs, each with its
// caption, tooltip, place and selected state. Call once at start-up.
void installTabStripAccessibility();

} // namespace cirranox
