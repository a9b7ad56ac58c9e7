/*
 * Stores the texts packed in one QString with a 32-bit end position per text, so a text starts at
 * the previous text's end, or at 0 for the first. Every call that grows the list runs checkRoom
 * first, so a list too large for those ends is refused with a StoreError before any member
 * changes. Removing and reordering shift the later ends by the characters gained or lost.
 */
#include "store/textlist.h"

#include "store/storeerror.h"

#include <algorithm>
#include <limits>

namespace chromwick {

namespace {

// The largest total a 32-bit end position can hold.
constexpr qsizetype kMaxCharacters = std::numeric_limits<std::uint32_t>::max();

// The end positions are 32-bit: refuse to grow past them before anything changes.
void checkRoom(qsizetype used, qsizetype more) {
    // Written as a subtraction so that used + more cannot overflow.
    if (more > kMaxCharacters - used)
        throw StoreError(QStringLiteral("The list cannot hold more than %1 characters in all.")
                             .arg(kMaxCharacters));
}

} // namespace

TextList::TextList(const QStringList& texts) {
    // Summing first lets reserve refuse the whole list before any text is added.
    qsizetype characters = 0;
    for (const QString& text : texts)
        characters += text.size();
    reserve(texts.size(), characters);
    for (const QString& text : texts)
        append(text);
}

QStringView TextList::at(qsizetype index) const {
    const qsizetype start = startOf(index);
    // Texts "ab" and "cde" have ends 2 and 5: text 1 starts at 2 and is 3 long.
    return QStringView(m_characters).mid(start, qsizetype(m_ends[index]) - start);
}

void TextList::addEnd() {
    m_ends.push_back(std::uint32_t(m_characters.size()));
}

void TextList::append(QStringView text) {
    checkRoom(m_characters.size(), text.size());
    m_characters.append(text);
    addEnd();
}

void TextList::appendLatin1(const char* bytes, qsizetype length) {
    checkRoom(m_characters.size(), length);
    m_characters.append(QLatin1String(bytes, length));
    addEnd();
}

void TextList::append(const TextList& texts) {
    // Appending a list to itself would read its buffer and end vector while they grow, so a copy
    // is appended instead.
    if (&texts == this) {
        const TextList copy = texts;
        append(copy);
        return;
    }
    const qsizetype offset = m_characters.size();
    checkRoom(offset, texts.m_characters.size());
    m_characters.append(texts.m_characters);
    m_ends.reserve(m_ends.size() + texts.m_ends.size());
    for (const std::uint32_t end : texts.m_ends)
        m_ends.push_back(std::uint32_t(offset + end));
}

void TextList::removeFirst(qsizetype count) {
    count = std::clamp<qsizetype>(count, 0, size());
    if (count == 0)
        return;
    // Texts "ab", "cde", "f" with ends 2, 5, 6 and count 2: removed is 5, leaving "f" with end 1.
    const std::uint32_t removed = std::uint32_t(startOf(count));
    m_characters.remove(0, removed);
    m_ends.erase(m_ends.begin(), m_ends.begin() + count);
    for (std::uint32_t& end : m_ends)
        end -= removed;
}

void TextList::reorderRange(qsizetype first, qsizetype last, const std::vector<int>& order) {
    Q_ASSERT(0 <= first && first <= last && last <= size());
    Q_ASSERT(qsizetype(order.size()) <= last - first);
    const qsizetype start = startOf(first);
    const qsizetype oldLength = startOf(last) - start;
    qsizetype newLength = 0;
    // The run is built from the old texts before the buffer is replaced, since at() reads them in
    // place.
    for (const int index : order)
        newLength += at(index).size();
    QString run;
    run.reserve(newLength);
    std::vector<std::uint32_t> runEnds;
    runEnds.reserve(order.size());
    for (const int index : order) {
        run.append(at(index));
        runEnds.push_back(std::uint32_t(start + run.size()));
    }
    m_characters.replace(start, oldLength, run);
    // For texts a, bb, ccc, d (ends 1, 3, 6, 7) and reorderRange(1, 3, {2}): the run is ccc and
    // the ends become 1, 4, 6, 7; erasing the dropped slot and shrinking by 2 then gives 1, 4, 5.
    std::copy(runEnds.begin(), runEnds.end(), m_ends.begin() + first);
    const auto removed = (last - first) - qsizetype(order.size());
    if (removed == 0)
        return;
    const auto tail =
        m_ends.erase(m_ends.begin() + first + qsizetype(order.size()), m_ends.begin() + last);
    // With `order` inside the range and without repeats, the run is never longer than the range,
    // so this difference fits the unsigned ends.
    const auto shrunk = std::uint32_t(oldLength - newLength);
    for (auto end = tail; end != m_ends.end(); ++end)
        *end -= shrunk;
}

void TextList::clear() {
    m_characters.clear();
    m_ends.clear();
}

void TextList::reserve(qsizetype texts, qsizetype characters) {
    // Checked before reserving, so a reservation too large changes nothing.
    checkRoom(m_characters.size(), characters);
    m_characters.reserve(m_characters.size() + characters);
    m_ends.reserve(m_ends.size() + std::size_t(texts));
}

QStringList TextList::toStringList(qsizetype first, qsizetype count) const {
    first = std::clamp<qsizetype>(first, 0, size());
    // A negative count or one running past the end means up to the end: first 1 and count 10 on
    // three texts give texts 1 and 2.
    const qsizetype last = count < 0 || count > size() - first ? size() : first + count;
    QStringList texts;
    texts.reserve(last - first);
    for (qsizetype i = first; i < last; ++i)
        texts.append(text(i));
    return texts;
}

} // namespace chromwick
