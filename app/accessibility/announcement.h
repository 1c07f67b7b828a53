// SPDX-License-Identifier: MIT
#pragma once

class QString;
class QWidget;

namespace cirranox {

// Has screen readers say `message` once, now, about `source`.
void announce(QWidget* source, const QString& message);

} // namespace cirranox
