/*
 * Text search, replace and split helpers that count positions from 1 and can ignore case. Each
 * search runs over Working views, which lower-case a copy only when case is ignored. The matches
 * are then cut from the caller's original text, so results keep the original case. PContains
 * leaves its first hit, last hit and hit count in the shared PlatformState, where
 * LastPContainsHits reads them until the next call. Out-of-range start or index values show a stop
 * box through the services layer and return 0 or the empty text.
 */
#include "platform/pstring.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "platform/platform_state.h"
#include "platform/services.h"

namespace platform {

namespace {

// Positions below are 1-based, as the callers count them.

// The text a search runs over: the caller's own for a case-sensitive search, a lower-case copy
// otherwise.
class Working {
 public:
  Working(const std::wstring& s, bool caseSensitive) : text_(&s) {
    if (caseSensitive || s.empty()) return;
    own_ = s;
    CharLowerBuffW(own_.data(), static_cast<DWORD>(own_.size()));  // one code unit for one
    text_ = &own_;
  }
  // Copying is deleted because text_ may point at own_, and a copy would keep pointing into the
  // source's buffer.
  Working(const Working&) = delete;
  Working& operator=(const Working&) = delete;
  const std::wstring& operator*() const { return *text_; }

 private:
  const std::wstring* text_;
  std::wstring own_;
};

bool OccursAt(const std::wstring& text, const std::wstring& find, std::int64_t pos) {
  // Example: "bc" in "abc" fits at 2, since 1 + 2 equals the length 3, but not at 3.
  if (pos < 1 || pos - 1 + static_cast<std::int64_t>(find.size()) > static_cast<std::int64_t>(text.size()))
    return false;
  return text.compare(static_cast<size_t>(pos - 1), find.size(), find) == 0;
}

// The characters from..to (inclusive, 1-based) of text; empty when the range is empty.
std::wstring Slice(const std::wstring& text, std::int64_t from, std::int64_t to) {
  const std::int64_t len = static_cast<std::int64_t>(text.size());
  // The ends are clamped to the text first, so the slice 0..99 of "abc" is "abc" and a reversed
  // range is empty.
  if (from < 1) from = 1;
  if (to > len) to = len;
  if (to < from) return {};
  return text.substr(static_cast<size_t>(from - 1), static_cast<size_t>(to - from + 1));
}

void StopBox(const std::wstring& title, const std::wstring& text) {
  platform::Services().ShowMessage(nullptr, text, title, MB_OK | MB_ICONSTOP);
}

const wchar_t kOutOfScript[] = L"Number of position is out of script!\n";

void BelowZeroBox(const wchar_t* title) {
  StopBox(title, std::wstring(kOutOfScript) + L"The split text number postition can not less than 0");
}

void BeyondLastBox(const wchar_t* title, std::int64_t found) {
  StopBox(title, std::wstring(kOutOfScript) + L"The maixmum split text number is: " + std::to_wstring(found));
}

}  // namespace

const PContainsHits& LastPContainsHits() { return PlatformStateOf().lastPContains; }

bool PContains(const std::wstring& find, const std::wstring& text, bool caseSensitive) {
  PContainsHits& hits = PlatformStateOf().lastPContains;
  // Cleared first, so a search that finds nothing leaves zeros for the reader.
  hits = {};
  const Working wf(find, caseSensitive), wt(text, caseSensitive);
  const std::wstring &f = *wf, &t = *wt;
  if (f.size() > t.size()) return false;
  bool found = false;
  const std::int64_t last = static_cast<std::int64_t>(t.size() - f.size()) + 1;
  // The bound on i matters for an empty find: in "ab" it matches at 1 and 2, a count of 2, and in
  // an empty text it finds nothing. Matches may overlap, so "aa" in "aaa" hits at 1 and 2.
  for (std::int64_t i = 1; i <= last && i <= static_cast<std::int64_t>(t.size()); ++i) {
    if (!OccursAt(t, f, i)) continue;
    if (hits.HitCount == 0) hits.FirstHitPos = static_cast<std::int32_t>(i);
    hits.LastHitPos = static_cast<std::int32_t>(i);
    hits.HitCount += 1;
    found = true;
  }
  return found;
}

std::wstring PReplace(const std::wstring& text, const std::wstring& find, const std::wstring& replacement,
                      std::int32_t& start, std::int32_t limit, std::int32_t firstOccurrence, bool caseSensitive) {
  // start is clamped and written back through the reference. The text before it is copied
  // unchanged.
  if (start < 1) start = 1;
  // Nothing to look for: replacing it would never move on.
  if (find.empty()) return text;
  const Working wt(text, caseSensitive), wf(find, caseSensitive);
  const std::wstring &t = *wt, &f = *wf;
  const std::int64_t len = static_cast<std::int64_t>(text.size());
  std::wstring result = Slice(text, 1, static_cast<std::int64_t>(start) - 1);
  std::int64_t occurrences = 0, replaced = 0;
  for (std::int64_t p = start; p <= len; ++p) {
    if (!OccursAt(t, f, p)) {
      result += text[static_cast<size_t>(p - 1)];
      continue;
    }
    ++occurrences;
    // Example: in "a.b.c.d", replacing "." with "-" with limit 1 and first occurrence 2 keeps the
    // dot at 2, replaces the one at 4 and keeps the one at 6, which is past the limit. The result
    // is "a.b-c.d".
    const bool keep = (limit > 0 && replaced >= limit) || (firstOccurrence > 1 && occurrences < firstOccurrence);
    if (keep) {
      // Kept occurrences are copied from the original text, not the lower-cased view.
      result.append(text, static_cast<size_t>(p - 1), f.size());
    } else {
      result += replacement;
      ++replaced;
    }
    // Jumps past the match, so occurrences never overlap here.
    p += static_cast<std::int64_t>(f.size()) - 1;
  }
  return result;
}

std::wstring PReplaceAll(const std::wstring& text, const std::wstring& find, const std::wstring& replacement,
                         bool caseSensitive) {
  // start 0 becomes 1, and limit 0 with first occurrence 0 replaces every occurrence.
  std::int32_t start = 0;
  return PReplace(text, find, replacement, start, 0, 0, caseSensitive);
}

std::int32_t PFind(const std::wstring& text, const std::wstring& find, std::int16_t code, std::int32_t start,
                   bool caseSensitive) {
  // start may equal the length. An empty text always fails here, because start must also be at
  // least 1.
  if (static_cast<std::int64_t>(start) > static_cast<std::int64_t>(text.size())) {
    StopBox(L"PFind - Function Error", L"Start position can not be larger than the text you are searching in.");
    return 0;
  }
  if (start < 1) {
    StopBox(L"PFind - Function Error", L"Start position can not be less than integer \u00AB1\u00BB");
    return 0;
  }
  if (find.empty()) return 0;
  // The first and the last occurrence of an exact text are the library's own searches: the path
  // rules ask these for every value a scan tests.
  if (caseSensitive && (code == -1 || code == -2)) {
    const size_t pos = code == -1 ? text.find(find, static_cast<size_t>(start - 1)) : text.rfind(find);
    // Example: "abcabc", "bc", start 3, code -2: rfind gives index 4, which is position 5 and not
    // before start, so the result is 5.
    return pos == std::wstring::npos || pos + 1 < static_cast<size_t>(start) ? 0 : static_cast<std::int32_t>(pos + 1);
  }
  const Working wt(text, caseSensitive), wf(find, caseSensitive);
  const std::wstring &t = *wt, &f = *wf;
  std::int32_t count = 0, result = 0;
  for (std::int64_t i = start; i <= static_cast<std::int64_t>(t.size()); ++i) {
    if (!OccursAt(t, f, i)) continue;
    ++count;
    const auto pos = static_cast<std::int32_t>(i);
    // Code -1 returns the first match, -2 the last, 0 the count, and a positive n the n-th match.
    // Overlapping matches count, so "aa" in "aaaa" counts 3.
    if (code == -1) return pos;
    if (code == -2) result = pos;
    else if (code == 0) result = count;
    else if (code > 0 && count == code) return pos;
  }
  // A positive code beyond the number of matches, or a code below -2, gives 0.
  return code == -2 || code == 0 ? result : 0;
}

std::wstring PNSplit(const std::wstring& text, const std::wstring& delimiter, std::int64_t index, bool caseSensitive) {
  const Working wt(text, caseSensitive), wd(delimiter, caseSensitive);
  const std::wstring &t = *wt, &d = *wd;
  if (index < 0) {
    BelowZeroBox(L"PNSplit - Function Error");
    return {};
  }
  const std::int64_t len = static_cast<std::int64_t>(t.size()), dlen = static_cast<std::int64_t>(d.size());
  std::int64_t count = 0, fieldStart = 1, fieldEnd = 0;
  bool ended = false;
  for (std::int64_t j = 1; j <= len; ++j) {
    if (!OccursAt(t, d, j)) continue;
    // Index 0 is the text before the first delimiter.
    if (index == 0 && count == 0) return Slice(text, 1, j - 1);
    ++count;
    if (count == index) fieldStart = j + dlen;
    if (count == index + 1) {
      fieldEnd = j;
      ended = true;
      break;
    }
  }
  // Example with "a,b,c" and ",": index 1 gives "b", index 2 runs to the end and gives "c", and
  // index 3 shows a stop box naming 2. A text with no delimiter gives the empty text.
  if (count == 0) return {};
  if (!ended && index == count) return Slice(text, fieldStart, len);
  if (index > count) {
    BeyondLastBox(L"PNSplit - Function Error", count);
    return {};
  }
  return Slice(text, fieldStart, fieldEnd - 1);
}

std::wstring PSplit(const std::wstring& text, const std::wstring& delimiter, std::int32_t n, std::int32_t direction,
                    std::int32_t part, bool caseSensitive) {
  const Working wt(text, caseSensitive), wd(delimiter, caseSensitive);
  const std::wstring &t = *wt, &d = *wd;
  if (n < 0) {
    BelowZeroBox(L"PSplit - Function Error");
    return {};
  }
  const bool fromEnd = direction == 1;
  const std::int64_t len = static_cast<std::int64_t>(t.size()), dlen = static_cast<std::int64_t>(d.size());
  // Occurrence positions in scan order; the scan stops once occurrence n + 1 is known.
  std::vector<std::int64_t> occ;
  const std::int64_t needed = static_cast<std::int64_t>(n) + 1;
  // Positions are stored in scan order, leftmost or rightmost first, so occ[0] is the delimiter
  // nearest the starting edge.
  for (std::int64_t k = 0; k < len && static_cast<std::int64_t>(occ.size()) < needed; ++k) {
    const std::int64_t j = fromEnd ? len - k : k + 1;
    if (OccursAt(t, d, j)) occ.push_back(j);
  }
  const std::int64_t found = static_cast<std::int64_t>(occ.size());
  if (found == 0) return {};
  if (n > found) {
    BeyondLastBox(L"PSplit - Function Error", found);
    return {};
  }
  // Occurrence i counted in scan order; past the last one stands the edge of the text.
  const bool haveNext = found > n;  // occurrence n + 1 exists
  auto before = [&](std::int64_t i) { return Slice(text, 1, occ[static_cast<size_t>(i - 1)] - 1); };
  auto after = [&](std::int64_t i) { return Slice(text, occ[static_cast<size_t>(i - 1)] + dlen, len); };
  auto between = [&](std::int64_t a, std::int64_t b) {  // a earlier in the text than b
    return Slice(text, occ[static_cast<size_t>(a - 1)] + dlen, occ[static_cast<size_t>(b - 1)] - 1);
  };
  // Fields count from the scan's edge, starting at 0. Part -1 gives the text from the start
  // through field n, part 1 gives the text from field n to the end, and any other part gives field
  // n. For "a,b,c" with n 1 scanning forwards, these give "a,b", "b,c" and "b"; scanning from the
  // end, field 0 is "c".
  if (!fromEnd) {
    if (part == -1) return haveNext ? before(n + 1) : text;
    if (part == 1) return n == 0 ? text : after(n);
    if (n == 0) return before(1);
    return haveNext ? between(n, n + 1) : after(n);
  }
  if (part == -1) return n == 0 ? text : before(n);
  if (part == 1) return haveNext ? after(n + 1) : text;
  if (n == 0) return after(1);
  // From the end, occurrence n + 1 lies left of occurrence n, so it opens the field.
  return haveNext ? between(n + 1, n) : before(n);
}

std::wstring CutAtNull(const std::wstring& text) {
  // Keeps the text before the first NUL, or all of it when there is none.
  const size_t nul = text.find(L'\0');
  return nul == std::wstring::npos ? text : text.substr(0, nul);
}

std::vector<std::wstring> SplitNonEmpty(const std::wstring& text, wchar_t separator) {
  std::vector<std::wstring> parts;
  size_t start = 0;
  while (start <= text.size()) {
    // Empty pieces are dropped, so ";a;;b;" gives "a" and "b". start ends at size + 1, which stops
    // the loop.
    const size_t end = std::min(text.find(separator, start), text.size());
    if (end > start) parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

}  // namespace platform
