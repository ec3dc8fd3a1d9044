// The order in which Tab (and Shift+Tab backwards) moves the keyboard focus between the input
// fields of one panel, round in a circle, so the focus never leaves the panel for fields of
// other screens.
#pragma once

#include "TextField.h"

#include <QList>
#include <QObject>
#include <QPointer>

class FieldTabOrder : public QObject
{
    Q_OBJECT
public:
    FieldTabOrder(const QList<TextField *> &fields, QObject *owner);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QPointer<TextField>> m_fields;
};
