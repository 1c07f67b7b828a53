#pragma once

#include <QFont>

#include <initializer_list>

class QApplication;
class QColor;
class QWidget;

namespace cirranox {

// Names the program to the desktop (application, organisation, icon) and sets
// the dialog font the fixed layouts were drawn for.
void applyApplicationIdentity(QApplication& app);

// The bold Arial the captions were drawn with. The sizes are the old fractional
// ones (8.25, 9.75 pt...), which .ui font properties cannot hold; a style sheet
// could, but it would load the style-sheet engine for fonts alone.
QFont captionFont(qreal points);
void setFonts(std::initializer_list<QWidget*> widgets, const QFont& font);

// Text drawn in `colour` on every label of `window` (the splash and About
// pictures are dark); the labels keep no background of their own.
void setTextColour(QWidget& window, const QColor& colour);

} // namespace cirranox
