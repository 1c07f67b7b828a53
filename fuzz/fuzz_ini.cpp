// SPDX-License-Identifier: MIT
// Any settings text a user's editor, another program or damage can leave: the
// line editor behind every save changes the lines of the keys it writes and
// nothing else, reads back what it wrote, changes nothing more when run again
// on its own output, and takes time in proportion to the text's size.
// The input is the file's text itself; the edits are those a save makes.

#include "settings/inifile.h"
#include "settings/settingskeys.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>

using namespace cirranox;

namespace {

// Split as an editor shows the text: each line with its own line end (LF,
// CRLF or a lone CR), written here apart from the editor under test.
struct TextLine
{
    QByteArray content;
    QByteArray end;
};

QList<TextLine> linesOf(QByteArray text)
{
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    QList<TextLine> lines;
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype stop = at;
        while (stop < text.size() && text[stop] != '\n' && text[stop] != '\r')
            ++stop;
        qsizetype next = stop;
        if (next < text.size() && text[next] == '\r')
            ++next;
        if (next < text.size() && text[next] == '\n')
            ++next;
        lines.append({text.mid(at, stop - at), text.mid(stop, next - stop)});
        at = next;
    }
    return lines;
}

QByteArray blanksTrimmed(QByteArray bytes)
{
    while (!bytes.isEmpty() && (bytes.front() == ' ' || bytes.front() == '\t'))
        bytes.remove(0, 1);
    while (!bytes.isEmpty() && (bytes.back() == ' ' || bytes.back() == '\t'))
        bytes.chop(1);
    return bytes;
}

bool isKeyLine(const QByteArray& content, const QList<settings::Entry>& entries)
{
    const QByteArray bare = blanksTrimmed(content);
    if (bare.isEmpty() || bare.front() == ';' || bare.front() == '#' || bare.front() == '[')
        return false;
    const qsizetype equals = content.indexOf('=');
    if (equals < 0)
        return false;
    const QByteArray name = blanksTrimmed(content.first(equals));
    return std::any_of(entries.begin(), entries.end(), [&](const settings::Entry& e) {
        return name == QByteArray(e.key.name.data(), e.key.name.size());
    });
}

bool isOurSectionLine(const QByteArray& content)
{
    const QByteArray bare = blanksTrimmed(content);
    if (!bare.startsWith('['))
        return false;
    const qsizetype close = bare.lastIndexOf(']');
    return blanksTrimmed(bare.mid(1, (close < 0 ? bare.size() : close) - 1)) == "Options";
}

// Every line but the edited keys' is the same in both, line end and all,
// except that a last line without a line end may gain one and a text without
// the section gains its header (after a blank line) at the end.
bool onlyTheKeysLinesChanged(const QByteArray& before, const QByteArray& after,
                             const QList<settings::Entry>& entries)
{
    if (before.startsWith("\xEF\xBB\xBF") != after.startsWith("\xEF\xBB\xBF"))
        return false;
    QList<TextLine> was, now;
    bool hadSection = false;
    for (const TextLine& line : linesOf(before)) {
        hadSection = hadSection || isOurSectionLine(line.content);
        if (!isKeyLine(line.content, entries))
            was.append(line);
    }
    for (const TextLine& line : linesOf(after))
        if (!isKeyLine(line.content, entries))
            now.append(line);
    if (now.size() < was.size())
        return false;
    for (qsizetype i = 0; i < was.size(); ++i) {
        const bool last = i == was.size() - 1;
        if (now[i].content != was[i].content ||
            (now[i].end != was[i].end && !(last && was[i].end.isEmpty())))
            return false;
    }
    QList<TextLine> extra = now.mid(was.size());
    if (hadSection)
        return extra.isEmpty();
    if (!extra.isEmpty() && extra.front().content.isEmpty())
        extra.removeFirst();
    return extra.size() == 1 && extra.front().content == "[Options]";
}

QList<settings::Key> keysOf(const QList<settings::Entry>& entries)
{
    QList<settings::Key> keys;
    for (const settings::Entry& entry : entries)
        keys.append(entry.key);
    return keys;
}

void check(const QByteArray& text, const QList<settings::Entry>& entries)
{
    const QByteArray once = ini::withValues(text, entries);
    QStringList values;
    for (const settings::Entry& entry : entries)
        values.append(entry.value);
    if (ini::readValues(once, keysOf(entries)) != values)
        std::abort();
    // The keys a save does not write read as before.
    QList<settings::Key> others;
    for (const settings::Key key :
         {settings::kWindowTop, settings::kWindowLeft, settings::kAlwaysOnTop, settings::kTimeZone})
        if (std::none_of(entries.begin(), entries.end(),
                         [&](const settings::Entry& e) { return e.key.name == key.name; }))
            others.append(key);
    if (ini::readValues(once, others) != ini::readValues(text, others))
        std::abort();
    if (!onlyTheKeysLinesChanged(text, once, entries))
        std::abort();
    if (ini::withValues(once, entries) != once)
        std::abort();
}

#ifdef CIRRANOX_FUZZ_TIMING
volatile qsizetype sink = 0;

// Only in the libFuzzer build: the test command's replay must not depend on
// the machine's speed. The thread's own processor time, so time spent waiting
// for a busy machine's processors does not count, and the least of a few runs.
std::chrono::nanoseconds editingTime(const QByteArray& text, const QList<settings::Entry>& entries)
{
    const auto now = [] {
        timespec t{};
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
    };
    auto best = std::chrono::nanoseconds::max();
    for (int run = 0; run < 5; ++run) {
        const auto start = now();
        const qsizetype size = ini::withValues(text, entries).size();
        best = std::min(best, now() - start);
        sink = sink + size; // the work is kept, not optimised away
    }
    return best;
}

// The same text 32 times as long takes at most 4 times the linear share (a
// square law would take 32 times it). Below 5 ms noise can be larger than
// the work; one input in eight is timed, to keep exploring fast.
void checkGrowth(const QByteArray& text, const QList<settings::Entry>& entries)
{
    if (text.isEmpty() || qHash(text) % 8 != 0)
        return;
    QByteArray small;
    while (small.size() < 4096)
        small += text;
    const QByteArray large = small.repeated(32);
    const auto smallTime = editingTime(small, entries);
    const auto largeTime = editingTime(large, entries);
    if (largeTime > std::chrono::milliseconds(5) && largeTime > smallTime * 32 * 4)
        std::abort();
}
#endif

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    // A value made of the text's own last bytes: quotes, blanks, control
    // characters and bytes that are not UTF-8 all reach the value's encoder.
    const QString odd = QString::fromUtf8(text.right(12));
    const QList<QList<settings::Entry>> saves = {
        // The window's place, as every end writes it.
        {{settings::kWindowTop, QStringLiteral("7500")},
         {settings::kWindowLeft, QStringLiteral("6000")}},
        {{settings::kAlwaysOnTop, QStringLiteral("True")}},
        {{settings::kTimeZone, odd}, {settings::kWindowTop, QString()}},
        // A key given twice: the last value counts.
        {{settings::kWindowLeft, QStringLiteral("1")}, {settings::kWindowLeft, odd}},
    };
    for (const QList<settings::Entry>& entries : saves) {
        QList<settings::Entry> last; // the entries as the file ends up with them
        for (const settings::Entry& entry : entries) {
            last.removeIf([&](const settings::Entry& e) { return e.key.name == entry.key.name; });
            last.append(entry);
        }
        const QByteArray once = ini::withValues(text, entries);
        if (once != ini::withValues(text, last))
            std::abort();
        check(text, last);
    }
#ifdef CIRRANOX_FUZZ_TIMING
    checkGrowth(text, saves.front());
#endif
    return 0;
}
