/*
 * Shows a tall text through a window by masking the field and scrolling it with a bar. The
 * constructor builds the mask, bar and binding beside the text. Fit() stores the window, and
 * Refresh() measures and lays out from those stored values, so it needs an earlier Fit().
 */
#include "ScrollingText.h"

#include "MouseEvent.h"

namespace {

constexpr qreal kBarGap = 4; // between the text and its bar

} // namespace

ScrollingText::ScrollingText(TextField *text, const QString &barName)
    : QObject(text), m_text(text)
{
    DisplayObject *holder = text ? text->parentObject() : nullptr;
    // Without a parent nothing is built, and Refresh() then returns at its null check.
    if (!holder)
        return;
    m_mask = new Sprite(holder);
    m_mask->setObjectName(barName + QStringLiteral("_mask"));
    m_text->setMask(m_mask);
    m_bar = new PScroller(100, holder);
    m_bar->setObjectName(barName);
    m_bar->setVisible(false);
    m_binding = new ScrollBinding(m_bar, m_text, 0);
    // The wheel scrolls the text while the pointer is over it.
    m_text->addEventListener(MouseEvent::ROLL_OVER, this, [this](Event &) { if (m_bar) m_bar->ACTIVE = true; });
    m_text->addEventListener(MouseEvent::ROLL_OUT, this, [this](Event &) { if (m_bar) m_bar->ACTIVE = false; });
}

void ScrollingText::Fit(qreal x, qreal y, qreal width, qreal visible)
{
    m_x = x;
    m_y = y;
    m_width = qMax<qreal>(1, width);
    m_visible = qMax<qreal>(1, visible);
    Refresh();
}

void ScrollingText::Refresh()
{
    if (!m_text || !m_mask || !m_bar || !m_binding)
        return;
    const qreal barW = m_bar->width();
    // First as wide as the window; narrower by the bar only when the text does not fit.
    m_text->setWordWrap(true);
    // Box sizes are in unscaled units: a window 300 wide at scale 2 needs a box of 150.
    m_text->setBoxSize(m_width / m_text->scale(), m_text->boxHeight());
    qreal full = m_text->textHeight() * m_text->scale();
    if (full > m_visible) {
        m_text->setBoxSize(qMax<qreal>(1, m_width - barW - kBarGap) / m_text->scale(), m_text->boxHeight());
        // Measured again because narrower lines can wrap to a greater height.
        full = m_text->textHeight() * m_text->scale();
    }
    m_text->setBoxSize(m_text->boxWidth(), qMax(full, m_visible) / m_text->scale());
    m_text->setX(m_x);
    m_mask->graphics().clear();
    m_mask->graphics().beginFill(0x000000);
    m_mask->graphics().drawRect(m_x, m_y, m_width, m_visible);
    m_mask->graphics().endFill();
    m_bar->setPos(m_x + m_width - barW, m_y);
    m_bar->SetSize(m_visible);
    m_binding->setTop(m_y);
    // A text 500 high in a window of 300 overflows by 200; one that fits gives zero or less.
    m_binding->setOverflow(full - m_visible);
}
