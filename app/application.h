// SPDX-License-Identifier: MIT
#pragma once

class QApplication;

namespace cirranox {

// Everything the program sets up once its QApplication exists: its identity,
// what screen readers hear, the style and the default font.
void setUpApplication(QApplication& app);

// Names the program to the desktop (application, organisation, version,
// desktop file) and gives every window the application icon.
void setApplicationIdentity();

} // namespace cirranox
