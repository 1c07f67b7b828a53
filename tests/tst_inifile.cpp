// SPDX-License-Identifier: MIT
// The settings file's line editor on its own: what it reads from a text, and
// that a save changes its keys' lines and nothing else, whatever editor last
// saved the file.

#include "settings/inifile.h"

#include <QTest>

using namespace cirranox;

namespace {

// Keys by their names in a row; the names live as long as the row's data.
QList<settings::Key> keysNamed(const QList<QByteArray>& names)
{
    QList<settings::Key> keys;
    for (const QByteArray& name : names)
        keys.append({QLatin1StringView(name)});
    return keys;
}

} // namespace

// Qt Test runs each test slot once per row of the slot named alike with _data. readValues checks
// the reader alone against a given text. withValues compares a saved text byte for byte, then uses
// the reader to see that the new values come back, so a reader fault can fail rows of both tests.
class TestIniFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readValues_data();
    void readValues();
    void withValues_data();
    void withValues();
};

void TestIniFile::readValues_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("value");

    QTest::newRow("a plain value")
        << QByteArray("[Options]\nvantoreltop=900\n") << QByteArray("vantoreltop") << "900";
    // The header " [ Options ] " must still open the section, and the tabs around the name and the
    // value must go, leaving "900".
    QTest::newRow("blanks around the name, the value and the section's name")
        << QByteArray(" [ Options ] \n\t vantoreltop \t= 900 \t\n") << QByteArray("vantoreltop")
        << "900";
    // A missing key and a key with an empty value both read as an empty string, as the row with
    // the empty last value shows, so the result can't tell them apart.
    QTest::newRow("a missing key reads empty")
        << QByteArray("[Options]\nvantorelleft=750\n") << QByteArray("vantoreltop") << "";
    QTest::newRow("the key in another section is not ours")
        << QByteArray("[Other]\nvantoreltop=1\n[Options]\nvantorelleft=2\n")
        << QByteArray("vantoreltop") << "";
    // The section is given twice as well: UTC stands in its first part and Europe/Paris in its
    // second, so lines from both parts count as one section and the later line wins.
    QTest::newRow("the last line of a key given twice counts")
        << QByteArray("[Options]\ntimezone=UTC\n[Other]\n[Options]\ntimezone=Europe/Paris\n")
        << QByteArray("timezone") << "Europe/Paris";
    QTest::newRow("comments are not keys")
        << QByteArray("[Options]\n;vantoreltop=1\n # vantoreltop=2\nvantoreltop=3\n")
        << QByteArray("vantoreltop") << "3";
    QTest::newRow("CRLF line ends")
        << QByteArray("[Options]\r\nalwaysontop=True\r\n") << QByteArray("alwaysontop") << "True";
    QTest::newRow("lone CR line ends") << QByteArray("[Options]\ralwaysontop=True\rtimezone=UTC\r")
                                       << QByteArray("alwaysontop") << "True";
    // Were the mark not skipped, the first line would not begin with "[", the section would be
    // missed and the key would read empty.
    QTest::newRow("a byte order mark before the section")
        << QByteArray("\xEF\xBB\xBF[Options]\nvantoreltop=900\n") << QByteArray("vantoreltop")
        << "900";
    QTest::newRow("a byte order mark in a value is one of its characters")
        << QByteArray("[Options]\ntimezone=\xEF\xBB\xBFUTC\n") << QByteArray("timezone")
        << QStringLiteral(u"\uFEFFUTC");
    QTest::newRow("an empty last value without a line end")
        << QByteArray("[Options]\ntimezone=UTC\nvantoreltop=") << QByteArray("vantoreltop") << "";
    // The byte FF never occurs in UTF-8. It turns into one U+FFFD, and the a and z on either side
    // are kept.
    QTest::newRow("bytes that are not UTF-8 stay one character each")
        << QByteArray("[Options]\ntimezone=a\xFFz\n") << QByteArray("timezone")
        << QStringLiteral(u"a\uFFFDz");
    // A hand-edited file may quote a value.
    QTest::newRow("a quoted value, without its quotes")
        << QByteArray("[Options]\ntimezone = \"Europe/Paris\" \n") << QByteArray("timezone")
        << "Europe/Paris";
    // With the C++ escapes taken out, the line in the text is timezone=" a\tb\n\x41\"\\". The
    // quotes keep the leading blank, \x41 gives A, and the last two escapes give a quote and a
    // backslash.
    QTest::newRow("a quoted value's escapes")
        << QByteArray("[Options]\ntimezone=\" a\\tb\\n\\x41\\\"\\\\\"\n") << QByteArray("timezone")
        << " a\tb\nA\"\\";
}

void TestIniFile::readValues()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, key);
    QFETCH(QString, value);
    // Comparing whole lists also checks the count: one key asked for gives exactly one value, even
    // when the key is missing.
    QCOMPARE(ini::readValues(text, keysNamed({key})), QStringList({value}));
}

void TestIniFile::withValues_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("entries"); // "key=value"
    QTest::addColumn<QByteArray>("saved");

    // The blanks around "=" belong to the line and stay, and the last line, k=v, gets no line end
    // it did not have.
    QTest::newRow("a value replaced, every other line as it was")
        << QByteArray("; mine\n[Options]\nvantoreltop = 1\nother=x\n\n[Later]\nk=v")
        << QStringList{"vantoreltop=900"}
        << QByteArray("; mine\n[Options]\nvantoreltop = 900\nother=x\n\n[Later]\nk=v");
    QTest::newRow("a new key after the section's last key")
        << QByteArray("[Options]\nvantoreltop=1\n\n[Later]\nk=v\n")
        << QStringList{"alwaysontop=True", "timezone=UTC"}
        << QByteArray("[Options]\nvantoreltop=1\nalwaysontop=True\ntimezone=UTC\n\n[Later]\nk=v\n");
    // k=v has no line end here, so it is given one first. Without it the blank line and the header
    // would run into the value.
    QTest::newRow("a missing section added at the end, after a blank line")
        << QByteArray("[Other]\nk=v") << QStringList{"alwaysontop=True"}
        << QByteArray("[Other]\nk=v\n\n[Options]\nalwaysontop=True\n");
    QTest::newRow("an empty text") << QByteArray() << QStringList{"alwaysontop=False"}
                                   << QByteArray("[Options]\nalwaysontop=False\n");
    // The old last line has to gain a line end before vantorelleft follows, or both keys would
    // stand on one line.
    QTest::newRow("an empty last value without a line end, and a new key after it")
        << QByteArray("[Options]\nvantoreltop=")
        << QStringList{"vantoreltop=900", "vantorelleft=750"}
        << QByteArray("[Options]\nvantoreltop=900\nvantorelleft=750\n");
    QTest::newRow("a value emptied")
        << QByteArray("[Options]\ntimezone=UTC\n") << QStringList{"timezone="}
        << QByteArray("[Options]\ntimezone=\n");
    QTest::newRow("CRLF: a new line ends as the one it follows")
        << QByteArray("[Options]\r\nvantoreltop=1\r\n") << QStringList{"alwaysontop=True"}
        << QByteArray("[Options]\r\nvantoreltop=1\r\nalwaysontop=True\r\n");
    // A "\n" after the lone CR would join the two into one CRLF.
    QTest::newRow("lone CR after LF: a new line ends as the one it follows")
        << QByteArray("[Options]\nvantoreltop=1\r") << QStringList{"alwaysontop=True"}
        << QByteArray("[Options]\nvantoreltop=1\ralwaysontop=True\r");
    QTest::newRow("CRLF: a new section's lines end as the text's first")
        << QByteArray("[Other]\r\nk=v") << QStringList{"timezone=UTC"}
        << QByteArray("[Other]\r\nk=v\r\n\r\n[Options]\r\ntimezone=UTC\r\n");
    QTest::newRow("the byte order mark kept")
        << QByteArray("\xEF\xBB\xBF[Options]\nvantoreltop=1\n") << QStringList{"vantoreltop=900"}
        << QByteArray("\xEF\xBB\xBF[Options]\nvantoreltop=900\n");
    // Two edits name the same key. The later one, Europe/Paris, goes to the second line and
    // timezone=a stays, which fits the reader's rule that the last line counts.
    QTest::newRow("a key given twice: the last value, on the key's last line")
        << QByteArray("[Options]\ntimezone=a\ntimezone=b\n")
        << QStringList{"timezone=UTC", "timezone=Europe/Paris"}
        << QByteArray("[Options]\ntimezone=a\ntimezone=Europe/Paris\n");
    // Nothing the program writes needs quotes; any other value stays on its line.
    QTest::newRow("a value that would not read back plainly is quoted")
        << QByteArray("[Options]\n") << QStringList{"timezone= a\nb\"\x01 "}
        << QByteArray("[Options]\ntimezone=\" a\\nb\\\"\\x01 \"\n");
    // Written bare, "UTC" would lose its quotes on reading. So it gets outer quotes, and its own
    // are escaped.
    QTest::newRow("a value starting with a quote is quoted")
        << QByteArray("[Options]\n") << QStringList{"timezone=\"UTC\""}
        << QByteArray("[Options]\ntimezone=\"\\\"UTC\\\"\"\n");
}

void TestIniFile::withValues()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, entries);
    QFETCH(QByteArray, saved);
    // The keys are made from views into these byte arrays, so the list stays in scope, unchanged,
    // until the last use of keys.
    QList<QByteArray> names;
    QStringList values;
    for (const QString& entry : std::as_const(entries)) {
        // The split is at the first "=", so a value may hold more of them. Each entry needs at
        // least one, since indexOf would otherwise give -1, which is no valid length for first().
        const qsizetype equals = entry.indexOf(u'=');
        names.append(entry.first(equals).toLatin1());
        values.append(entry.sliced(equals + 1));
    }
    const QList<settings::Key> keys = keysNamed(names);
    QList<settings::Entry> edits;
    for (qsizetype i = 0; i < keys.size(); ++i)
        edits.append({keys[i], values[i]});

    // Both edits of a key given twice are passed on, but only the later can be read back. For the
    // entries UTC and Europe/Paris, lastIndexOf gives 1, so the loop below skips index 0.
    const QByteArray written = ini::withValues(text, edits);
    QCOMPARE(written, saved);
    // Each key reads back as last written.
    for (qsizetype i = 0; i < keys.size(); ++i)
        if (names.lastIndexOf(names[i]) == i)
            QCOMPARE(ini::readValues(written, {keys[i]}), QStringList({values[i]}));
    // A second save of the same values changes nothing.
    QCOMPARE(ini::withValues(written, edits), written);
}

// No application object is made, as the tests handle only bytes and strings and need no event
// loop. The class has its Q_OBJECT in a .cpp file, so moc's output is included after it.
QTEST_APPLESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
