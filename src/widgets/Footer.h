// The bar at the bottom of the stage for the whole run, on the layout asset Footer_Base: the
// rights line at the left and two text links at the right, "Privacy Policy" (an information page
// of the main interface) and the maker's web site (the system browser). Main creates it, keeps it
// at the stage's width and bottom, and has it filled once per run with init().
#pragma once

#include "Sprite.h"

#include <QList>
#include <QPointer>

class BtnBasic;

class Footer : public Sprite
{
    Q_OBJECT
public:
    explicit Footer(DisplayObject *parent = nullptr);

    // Fills the footer with its links and rights line; later calls change nothing.
    void init();
    bool filled() const { return m_filled; }

    // Records the stage size from ScreenW / ScreenH (after Main has re-laid the footer).
    void onStageResize(Event &event);
    qreal stageWidth() const { return m_stageW; }
    qreal stageHeight() const { return m_stageH; }

    QList<BtnBasic *> links() const;

signals:
    // A link asks for information page `page` of the main interface. Raised only while a main
    // interface exists (GlobalVarContainer::MAIN_INTERFACE); the main interface connects its
    // ShowPage to it.
    void showPageRequested(int page);

private:
    void onLinkTap(Event &event);

    QPointer<Sprite> m_linkRow;
    qreal m_stageW = 0;
    qreal m_stageH = 0;
    bool m_filled = false;
};
