/*
 * Sets the tooltip delay by installing a proxy application style that answers the wake-up delay
 * hint itself and passes every other hint on to QProxyStyle.
 */
#include "app/controls/hintstyle.h"

#include <QApplication>
#include <QProxyStyle>

namespace {

class HintPauseStyle : public QProxyStyle {
public:
    explicit HintPauseStyle(int pause) : m_pause(pause) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == QStyle::SH_ToolTip_WakeUpDelay)
            return m_pause;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    int m_pause;
};

// Asks the installed style itself, so a repeat call with the same pause keeps the current style
// instead of creating another.
bool hasHintPause(int milliseconds) {
    auto* style = dynamic_cast<HintPauseStyle*>(QApplication::style());
    return style && style->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, nullptr, nullptr) ==
                        milliseconds;
}

} // namespace

void installHintPause(int milliseconds) {
    if (hasHintPause(milliseconds))
        return;
    QApplication::setStyle(new HintPauseStyle(milliseconds));
}
