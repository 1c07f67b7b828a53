// SPDX-License-Identifier: MIT
#pragma once
// Drives the main window the way a user does, from a list of steps, so a test
// reads as what was typed and pressed.

#include "app/mainwindow.h"
#include "app/panels/zoneclockpanel.h"
#include "app/tabstrip.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

namespace cirranox::test {

// Runs "name=text" steps: types into a box, picks a list entry, or, for a
// name alone, clicks that button; "page=N" picks tab N, "tick" ticks the clock.
inline void run(MainWindow& w, const QStringList& steps)
{
    for (const QString& step : steps) {
        const QString name = step.section(u'=', 0, 0);
        const QString text = step.section(u'=', 1);
        if (name == QLatin1String("page")) {
            w.tabs()->selectByUser(text.toInt() - 1);
        } else if (name == QLatin1String("tick")) {
            w.findChild<ZoneClockPanel*>()->showTime();
        } else if (auto* box = w.findChild<QLineEdit*>(name)) {
            box->clear();
            QTest::keyClicks(box, text);
        } else if (auto* list = w.findChild<QComboBox*>(name)) {
            list->setCurrentText(text);
        } else if (auto* button = w.findChild<QAbstractButton*>(name)) {
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            QFAIL(qPrintable("no control " + name));
        }
    }
}

} // namespace cirranox::test
