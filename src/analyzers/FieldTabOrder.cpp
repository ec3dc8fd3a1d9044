#include "FieldTabOrder.h"

#include <QGraphicsProxyWidget>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// The scene hands Tab to the field's proxy item, which moves the focus by the scene's own
// chain before the editor sees the key: the order is kept there.
QObject *tabTarget(const TextField *field)
{
    QLineEdit *editor = field ? field->editor() : nullptr;
    if (!editor)
        return nullptr;
    if (QGraphicsProxyWidget *proxy = editor->graphicsProxyWidget())
        return proxy;
    return editor;
}

} // namespace

FieldTabOrder::FieldTabOrder(const QList<TextField *> &fields, QObject *owner)
    : QObject(owner)
{
    for (TextField *field : fields) {
        m_fields << field;
        if (QObject *target = tabTarget(field))
            target->installEventFilter(this);
    }
}

bool FieldTabOrder::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool back = key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
    if (key->key() != Qt::Key_Tab && !back)
        return false;
    const int n = int(m_fields.size());
    for (int i = 0; i < n; ++i) {
        if (m_fields[i] && tabTarget(m_fields[i]) == watched) {
            for (int step = 1; step < n; ++step) {
                TextField *next = m_fields[((back ? i - step : i + step) % n + n) % n];
                if (next && next->isVisible()) {
                    next->takeFocus();
                    return true;
                }
            }
            return true;
        }
    }
    return false;
}
