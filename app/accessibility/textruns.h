// SPDX-License-Identifier: MIT
#pragma once

namespace cirranox {

// One run of text attributes over the whole of a plain text. Qt's own line
// edit reports an empty run at every offset, and Orca builds the spoken line
// from the runs, so it lost the last character ("212" read as "21"). Seen with
// Qt 6.4.2 (Debian 12), not yet tried on 6.8 (Debian 13); no Qt bug report
// found.
inline void wholeRun(int characterCount, int offset, int* startOffset, int* endOffset)
{
    const bool inside = offset >= 0 && offset < characterCount;
    *startOffset = inside ? 0 : offset;
    *endOffset = inside ? characterCount : offset;
}

} // namespace cirranox
