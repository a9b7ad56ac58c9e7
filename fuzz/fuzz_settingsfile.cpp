// The settings reader on any file: a target that records every call and one that keeps the
// values see the same lines and stop at the same error; what was read, written again and read
// back, gives the same settings (the round trip of writer and reader).
#include "fuzzcheck.h"
#include "store/lineerror.h"
#include "store/linetext.h"
#include "store/settingsfile.h"
#include "store/storeerror.h"

#include <cstddef>
#include <cstdint>

namespace {

using chromwick::FontStyle;
using chromwick::TextList;

class RecordingTarget : public chromwick::SettingsTarget {
public:
    QStringList calls;
    qsizetype entries = 0;
    int appendSteps = 0;
    void setRole(int role, bool checked) override {
        FUZZ_CHECK(role >= 0 && role < chromwick::kRoleCount);
        calls << QStringLiteral("role %1 %2").arg(role).arg(checked);
    }
    void setBorderIndex(int index) override { calls << QStringLiteral("border %1").arg(index); }
    void uncheckCopyOnDoubleClick() override { calls << "uncheck copy"; }
    void resetSavedTitle() override { calls << "reset title"; }
    void setFontName(const QString& name) override {
        FUZZ_CHECK(!name.isEmpty());
        calls << "font name";
    }
    void setFontSize(int points) override { calls << QStringLiteral("font size %1").arg(points); }
    void setFontStyle(const FontStyle& style) override {
        calls << QStringLiteral("font style %1").arg(chromwick::fontStyleCode(style));
    }
    void setAddToPreview(bool checked) override { calls << QStringLiteral("add %1").arg(checked); }
    void setSaveColours(bool checked) override { calls << QStringLiteral("save %1").arg(checked); }
    void setActivePage(int index) override { calls << QStringLiteral("page %1").arg(index); }
    void appendColours(TextList list) override {
        FUZZ_CHECK(!list.isEmpty());
        entries += list.size();
        ++appendSteps;
    }
};

// Applies the lines; the error's message, or an empty text when they were all applied.
QString apply(const TextList& lines, chromwick::SettingsTarget& target) {
    try {
        chromwick::applySettingsLines(lines, target);
    } catch (const chromwick::LineError& error) {
        FUZZ_CHECK(error.line() >= 1 && error.line() <= 12 && !error.reason().isEmpty());
        return QStringLiteral("%1: %2").arg(error.line()).arg(error.reason());
    }
    return {};
}

// A text as it comes back from the file, where it is never the first line: characters beyond
// Latin-1 are written as '?'.
QString latin1Form(const QString& text) {
    QByteArray bytes("0\r\n");
    chromwick::appendLineText(bytes, TextList(QStringList{text}));
    return QString::fromLatin1(bytes.mid(3).chopped(2));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    TextList lines;
    try {
        lines = chromwick::readLineTexts(bytes);
    } catch (const chromwick::LineError&) {
        return 0; // a NUL, or text its encoding does not allow: the file is refused as a whole
    }
    RecordingTarget recording;
    chromwick::SettingsValueTarget values;
    const QString recordedError = apply(lines, recording);
    const QString valueError = apply(lines, values);
    FUZZ_CHECK(recordedError == valueError);
    if (!recordedError.isEmpty()) {
        FUZZ_CHECK(recording.appendSteps == 0);
        FUZZ_CHECK(values.value.colours.isEmpty());
        return 0;
    }
    FUZZ_CHECK(lines.size() >= 12);
    FUZZ_CHECK(recording.entries == lines.size() - 12);
    FUZZ_CHECK(recording.appendSteps == (lines.size() > 12 ? 1 : 0));
    FUZZ_CHECK(values.value.colours == lines.toStringList(12));

    const chromwick::Settings read = values.value;
    chromwick::SettingsValueTarget again;
    const QByteArray written = chromwick::writeLineText(chromwick::writeSettingsLines(read));
    FUZZ_CHECK(written == chromwick::writeSettingsFile(read, TextList(read.colours)).bytes);
    FUZZ_CHECK(apply(chromwick::readLineTexts(written), again).isEmpty());
    chromwick::Settings expected = read;
    if (!expected.saveColours)
        expected.colours.clear(); // the writer keeps the list only when asked to
    expected.fontName = latin1Form(expected.fontName);
    for (QString& colour : expected.colours)
        colour = latin1Form(colour);
    FUZZ_CHECK(again.value == expected);
    return 0;
}
