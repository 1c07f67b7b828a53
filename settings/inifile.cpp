// SPDX-License-Identifier: MIT
#include "inifile.h"

#include <QStringDecoder>

#include <algorithm>

namespace cirranox::ini {

namespace {

constexpr QByteArrayView kByteOrderMark("\xEF\xBB\xBF");

struct Line
{
    qsizetype begin = 0; // the text, without its line end
    qsizetype end = 0;
    qsizetype next = 0; // past the line end
};

// Lines end in LF, CRLF or a lone CR, whichever editor saved the file.
QList<Line> splitLines(const QByteArray& text)
{
    QList<Line> lines;
    qsizetype at = text.startsWith(kByteOrderMark) ? kByteOrderMark.size() : 0;
    while (at < text.size()) {
        Line line{at, at, at};
        while (line.end < text.size() && text[line.end] != '\n' && text[line.end] != '\r')
            ++line.end;
        line.next = line.end;
        if (line.next < text.size() && text[line.next] == '\r')
            ++line.next;
        if (line.next < text.size() && text[line.next] == '\n')
            ++line.next;
        lines.append(line);
        at = line.next;
    }
    return lines;
}

QByteArrayView trimmed(QByteArrayView bytes)
{
    while (!bytes.isEmpty() && (bytes.front() == ' ' || bytes.front() == '\t'))
        bytes = bytes.sliced(1);
    while (!bytes.isEmpty() && (bytes.back() == ' ' || bytes.back() == '\t'))
        bytes.chop(1);
    return bytes;
}

// What a line is: a section header, a key's line, or anything else (a
// comment, a blank, junk), which is kept as it is.
struct Reading
{
    enum class Kind { Other, Section, Key } kind = Kind::Other;
    QByteArrayView name;   // the section's or the key's
    qsizetype valueAt = 0; // a key's value, from here to the line's end
};

Reading readLine(const QByteArray& text, const Line& line)
{
    const QByteArrayView content = QByteArrayView(text).sliced(line.begin, line.end - line.begin);
    const QByteArrayView bare = trimmed(content);
    if (bare.isEmpty() || bare.front() == ';' || bare.front() == '#')
        return {};
    if (bare.front() == '[') {
        const qsizetype close = bare.lastIndexOf(']');
        return {Reading::Kind::Section,
                trimmed(bare.sliced(1, (close < 0 ? bare.size() : close) - 1))};
    }
    const qsizetype equals = content.indexOf('=');
    if (equals < 0)
        return {};
    qsizetype value = equals + 1;
    while (value < content.size() && (content[value] == ' ' || content[value] == '\t'))
        ++value;
    return {Reading::Kind::Key, trimmed(content.first(equals)), line.begin + value};
}

bool isOurSection(QByteArrayView name)
{
    return name == QByteArrayView(settings::kSection.data(), settings::kSection.size());
}

QByteArrayView keyName(settings::Key key)
{
    return {key.name.data(), key.name.size()};
}

// For each key, the index of the line that holds its value, or -1; and the
// line after which new keys go (-1: no section yet).
struct Layout
{
    QList<qsizetype> keyLines;
    qsizetype insertAfter = -1;
};

template <typename Names>
Layout layoutOf(const QByteArray& text, const QList<Line>& lines, const Names& names)
{
    Layout layout;
    layout.keyLines.fill(-1, names.size());
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Reading r = readLine(text, lines[i]);
        if (r.kind == Reading::Kind::Section) {
            inSection = isOurSection(r.name);
            if (inSection)
                layout.insertAfter = i;
        } else if (r.kind == Reading::Kind::Key && inSection) {
            layout.insertAfter = i;
            for (qsizetype k = 0; k < names.size(); ++k)
                if (r.name == names[k])
                    layout.keyLines[k] = i;
        }
    }
    return layout;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// QString::fromUtf8 drops a byte order mark at the start; in a value it is
// one of the value's characters, as it was written.
QString textOf(QByteArrayView utf8)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(utf8);
}

// A plain value as it stands; a quoted one, as encodeValue writes it or a
// hand-edited file may have it, without its quotes and escapes.
QString decodeValue(QByteArrayView raw)
{
    raw = trimmed(raw);
    if (!raw.startsWith('"'))
        return textOf(raw);
    QByteArray out;
    for (qsizetype i = 1; i < raw.size() && raw[i] != '"'; ++i) {
        if (raw[i] != '\\' || i + 1 == raw.size()) {
            out += raw[i];
            continue;
        }
        const char escaped = raw[++i];
        if (escaped == 'n')
            out += '\n';
        else if (escaped == 'r')
            out += '\r';
        else if (escaped == 't')
            out += '\t';
        else if (escaped == 'x' && i + 2 < raw.size() && hexDigit(raw[i + 1]) >= 0 &&
                 hexDigit(raw[i + 2]) >= 0) {
            out += char(hexDigit(raw[i + 1]) * 16 + hexDigit(raw[i + 2]));
            i += 2;
        } else
            out += escaped;
    }
    return textOf(out);
}

// Quoted only when the plain form would not read back the same: blanks at an
// end, a leading quote, control characters. The program's own values (numbers,
// "True", zone ids) never are; the quotes keep any other value on its line, a
// line break in it written as "\n" rather than starting a line of its own.
QByteArray encodeValue(const QString& value)
{
    const QByteArray utf8 = value.toUtf8();
    const bool plain =
        trimmed(utf8).size() == utf8.size() && !utf8.startsWith('"') &&
        std::none_of(utf8.begin(), utf8.end(), [](char c) { return uchar(c) < 0x20 || c == 0x7f; });
    if (plain)
        return utf8;
    QByteArray out = "\"";
    for (const char c : utf8) {
        if (c == '"' || c == '\\')
            out += '\\' + QByteArray(1, c);
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (uchar(c) < 0x20 || c == 0x7f)
            out += "\\x" + QByteArray::number(uchar(c), 16).rightJustified(2, '0');
        else
            out += c;
    }
    return out + '"';
}

} // namespace

QStringList readValues(const QByteArray& text, const QList<settings::Key>& keys)
{
    QList<QByteArrayView> names;
    for (settings::Key key : keys)
        names.append(keyName(key));
    const QList<Line> lines = splitLines(text);
    const Layout layout = layoutOf(text, lines, names);
    QStringList values;
    for (qsizetype k = 0; k < keys.size(); ++k) {
        const qsizetype i = layout.keyLines[k];
        values.append(i < 0 ? QString()
                            : decodeValue(QByteArrayView(text).sliced(
                                  readLine(text, lines[i]).valueAt,
                                  lines[i].end - readLine(text, lines[i]).valueAt)));
    }
    return values;
}

QByteArray withValues(const QByteArray& text, const QList<settings::Entry>& entries)
{
    // One value per key, the last given; in the order first given.
    QList<QByteArrayView> names;
    QList<QByteArray> values;
    for (const settings::Entry& entry : entries) {
        const qsizetype at = names.indexOf(keyName(entry.key));
        if (at >= 0) {
            values[at] = encodeValue(entry.value);
        } else {
            names.append(keyName(entry.key));
            values.append(encodeValue(entry.value));
        }
    }
    const QList<Line> lines = splitLines(text);
    const Layout layout = layoutOf(text, lines, names);
    const QByteArray eol = lines.isEmpty() || lines[0].next == lines[0].end
                               ? QByteArray("\n")
                               : text.mid(lines[0].end, lines[0].next - lines[0].end);

    struct Edit
    {
        qsizetype from, to;
        QByteArray bytes;
    };
    QList<Edit> edits;
    QList<QByteArray> added; // each new key's line, without its line end
    for (qsizetype k = 0; k < names.size(); ++k) {
        if (const qsizetype i = layout.keyLines[k]; i >= 0)
            edits.append({readLine(text, lines[i]).valueAt, lines[i].end, values[k]});
        else
            added.append(names[k].toByteArray() + '=' + values[k]);
    }
    const auto linesEndingIn = [&added](const QByteArray& end) {
        QByteArray bytes;
        for (const QByteArray& line : added)
            bytes += line + end;
        return bytes;
    };
    if (!added.isEmpty()) {
        if (layout.insertAfter >= 0) {
            const Line& after = lines[layout.insertAfter];
            // New lines end as the line they follow: a "\n" after a lone
            // "\r" would join the two into one line end. The last line of
            // the text may have no line end of its own.
            const QByteArray end =
                after.next == after.end ? eol : text.mid(after.end, after.next - after.end);
            edits.append({after.next, after.next,
                          (after.next == after.end ? eol : "") + linesEndingIn(end)});
        } else {
            QByteArray section;
            if (!lines.isEmpty()) {
                const Line& last = lines.last();
                if (last.next == last.end)
                    section += eol;
                // The blank line ends as the line before it, for the same reason.
                if (!trimmed(QByteArrayView(text).sliced(last.begin, last.end - last.begin))
                         .isEmpty())
                    section +=
                        last.next == last.end ? eol : text.mid(last.end, last.next - last.end);
            }
            section += '[' + QByteArray(settings::kSection.data(), settings::kSection.size()) +
                       ']' + eol + linesEndingIn(eol);
            edits.append({text.size(), text.size(), section});
        }
    }
    // In the text's order. Two edits can start at one offset: an empty value
    // on a last line with no line end, and the keys added after that line.
    // The value is the earlier of the two, so the order they were listed in
    // (values first) is kept.
    std::stable_sort(edits.begin(), edits.end(),
                     [](const Edit& a, const Edit& b) { return a.from < b.from; });
    // One pass from the start: the time grows with the text's size alone.
    QByteArray result;
    qsizetype done = 0;
    for (const Edit& edit : edits) {
        result += QByteArrayView(text).sliced(done, edit.from - done);
        result += edit.bytes;
        done = edit.to;
    }
    result += QByteArrayView(text).sliced(done);
    return result;
}

} // namespace cirranox::ini
