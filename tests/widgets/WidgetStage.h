// A real stage for the widget suites: shows a root sprite and delivers real mouse input through
// the view at the centre of a part (or at any stage point).
#pragma once

#include "DisplayObject.h"
#include "Sprite.h"
#include "Stage.h"

#include <QtTest>

struct WidgetStage
{
    Stage stage;
    Sprite *root = new Sprite;

    // Shows the stage at w x h; false when the window never came up.
    bool show(int w, int h)
    {
        stage.resize(w, h);
        stage.addRoot(root);
        stage.show();
        if (!QTest::qWaitForWindowExposed(&stage))
            return false;
        return QTest::qWaitFor([&] { return stage.stageWidth() == w && stage.stageHeight() == h; });
    }

    static QPointF centreOf(const DisplayObject *part) { return part->boundsIn(nullptr).center(); }

    void clickAt(const QPointF &p)
    {
        QTest::mouseClick(stage.viewport(), Qt::LeftButton, {}, p.toPoint());
    }
    void click(const DisplayObject *part) { clickAt(centreOf(part)); }

    // A press and, separately, its release: a press raises MOUSE_DOWN at once.
    void press(const DisplayObject *part)
    {
        const QPoint p = centreOf(part).toPoint();
        QTest::mousePress(stage.viewport(), Qt::LeftButton, {}, p);
        QTest::mouseRelease(stage.viewport(), Qt::LeftButton, {}, p);
    }
};
