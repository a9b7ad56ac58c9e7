#pragma once
// An ordered list of texts kept packed: the characters of all texts in one buffer and one end
// position per text. A six-character web code costs 16 bytes here, where a QStringList spends
// some 70 bytes on it (a string header and heap block per text).
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <vector>

namespace chromwick {

class TextList {
public:
    TextList() = default;
    explicit TextList(const QStringList& texts);

    qsizetype size() const { return qsizetype(m_ends.size()); }
    // The characters of all texts together.
    qsizetype characterCount() const { return m_characters.size(); }
    // The characters of the texts before `index` together.
    qsizetype characterCountBefore(qsizetype index) const { return startOf(index); }
    bool isEmpty() const { return m_ends.empty(); }
    // Valid until the list changes.
    QStringView at(qsizetype index) const;
    QString text(qsizetype index) const { return at(index).toString(); }

    void append(QStringView text);
    // Each byte is one character (Latin-1).
    void appendLatin1(const char* bytes, qsizetype length);
    void append(const TextList& texts);
    // Drops the first `count` texts in place.
    void removeFirst(qsizetype count);
    // Gives texts first to last - 1 a new order in place: they become the texts named by
    // `order` (indices in that range, none twice), in that order; the texts of the range that
    // `order` leaves out are removed. The texts outside the range keep their places. Costs the
    // characters of the range, not those of the list.
    void reorderRange(qsizetype first, qsizetype last, const std::vector<int>& order);
    void clear();
    // Room for that many more texts and characters, so that appending them allocates no more.
    void reserve(qsizetype texts, qsizetype characters);

    // Texts first to first + count - 1 (clipped to the list).
    QStringList toStringList(qsizetype first = 0, qsizetype count = -1) const;

    bool operator==(const TextList& other) const = default;

private:
    qsizetype startOf(qsizetype index) const { return index == 0 ? 0 : m_ends[index - 1]; }
    void addEnd();

    QString m_characters;
    std::vector<std::uint32_t> m_ends; // past the last character of each text
};

} // namespace chromwick
