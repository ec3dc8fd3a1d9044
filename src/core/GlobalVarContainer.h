// The application's one store of shared state: class-level fields only, never instantiated.
// Readers take whatever value stands at the moment of reading; nothing is notified on change.
// Pointers to things that can go away are guarded, so a stale one reads as null, never dangles.
#pragma once

#include "ChapterIntro.h"
#include "NumerologyState.h"
#include "PersonRecord.h"
#include "StartupRecords.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

class AppRoot;
class QObject;
class Stage;

class GlobalVarContainer
{
public:
    GlobalVarContainer() = delete;

    // The stage (the one view) and the root display object (Main), set by Main at initialisation.
    static inline QPointer<Stage> MainStage;
    static inline QPointer<AppRoot> MainBase;
    // The current main interface; not cleared on logout or switch (reads null once removed).
    static inline QPointer<QObject> MAIN_INTERFACE;
    // The saved-login store, created by Main at start-up step 4.
    static inline QPointer<QObject> DATA_MANAGER;

    // The current person and the last partner built by a relationship reading.
    // The engine fills these when it builds a person (User::Create); they are the engine's own
    // slots, so the state and the engine can never disagree about who is current.
    static inline std::shared_ptr<User> &USER = NumerologyState::USER;
    static inline std::shared_ptr<User> &OTHER_USER = NumerologyState::OTHER_USER;

    // One colour text ("0x" + six hex digits) per number, indexed by the number itself.
    static inline QStringList NUMBER_COLORS;

    static inline double AFFILIATE_ID = 9;
    static inline double ACCOUNT_ID = 0;
    static inline QString ACCOUNT_EMAIL;
    // Held in memory for the run only; never written to the debug log.
    static inline QString ACCOUNT_PASSWORD;
    // The web service's base address (a setting; its path ends in "admin/").
    static inline QString PATH;
    static inline bool INIT_LOADED = false;
    static inline QList<PersonRecordPtr> USERS_ARRAY;
    static inline QList<ChapterIntroPtr> CHAPTERS;
    static inline QList<ChapterIntroPtr> ALL_CHAPTERS;
    static inline double ScreenW = 0;
    static inline double ScreenH = 0;
    static inline double INTERFACE_HEIGHT = 0;
    static inline double HEADER_HEIGHT = 0;
    static inline double FOOTER_HEIGHT = 0;
    static inline QList<PageRecord> PAGES_ARRAY;
    static inline QList<MenuGroup> MENU_ARRAY;
    static inline double VERSION_NUMBER = 1;
#ifdef CORVANE_MAC_OS
    static constexpr bool MAC_OS = true;
#else
    static constexpr bool MAC_OS = false;
#endif
#ifdef CORVANE_IS_DROID
    static constexpr bool IS_DROID = true;
#else
    static constexpr bool IS_DROID = false;
#endif
    static inline bool LARGE_SCREEN = false;

    // The parsers that fill the lists above from the start-up replies are in the client
    // (GlobalVarContainerParsers).

    // Puts every field back to its initial value (used between tests).
    static void Reset();
};
