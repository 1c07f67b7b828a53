// SPDX-License-Identifier: MIT
#pragma once

namespace cirranox {

// The style Qt chose (the desktop's, or -style's), with dialog buttons that
// take icons only from the desktop's icon theme.
void installStyle();

} // namespace cirranox
