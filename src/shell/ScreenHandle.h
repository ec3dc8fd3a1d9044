// A screen made for the main interface, with the calls the main interface makes on it: `start`
// (SetupInterface of the home tab, init of the blog, the entry call of a reading) right after it
// is placed, and `closeWebview` before a reading screen with a web view is removed. An empty
// handle stands for a screen that is not built.
#pragma once

#include "DisplayObject.h"
#include "ReadingTable.h"

#include <QPointer>
#include <functional>
#include <type_traits>
#include <utility>

struct ScreenHandle
{
    QPointer<DisplayObject> view;
    std::function<void()> start;
    std::function<void()> closeWebview;

    explicit operator bool() const { return !view.isNull(); }

    // A tab or page whose work starts with `startCall` (none: it starts in its constructor).
    template <class T>
    static ScreenHandle of(T *view, void (T::*startCall)() = nullptr)
    {
        ScreenHandle h;
        h.view = view;
        if (startCall) {
            QPointer<T> guard(view);
            h.start = [guard, startCall] { if (guard) (guard.data()->*startCall)(); };
        }
        return h;
    }

    // A reading screen of the table: its entry call and its CloseWebview bound by name.
    template <class T>
    static ScreenHandle reading(T *view, int id)
    {
        ScreenHandle h;
        h.view = view;
        QPointer<T> guard(view);
        const ReadingRow *row = ReadingTable::row(id);
        if (row) {
            switch (row->call) {
            case ReadingEntryCall::LoadProfile:
                if constexpr (hasLoadProfile<T>(0))
                    h.start = [guard] { if (guard) guard->LoadProfile(); };
                break;
            case ReadingEntryCall::LoadForecast:
                if constexpr (hasLoadForecast<T>(0))
                    h.start = [guard] { if (guard) guard->LoadForecast(); };
                break;
            case ReadingEntryCall::LoadDiamondData:
                if constexpr (hasLoadDiamondData<T>(0))
                    h.start = [guard] { if (guard) guard->LoadDiamondData(); };
                break;
            case ReadingEntryCall::None:
                break;
            }
        }
        if constexpr (hasCloseWebview<T>(0))
            h.closeWebview = [guard] { if (guard) guard->CloseWebview(); };
        return h;
    }

private:
    template <class T> static constexpr auto hasLoadProfile(int) -> decltype(std::declval<T &>().LoadProfile(), bool()) { return true; }
    template <class T> static constexpr bool hasLoadProfile(...) { return false; }
    template <class T> static constexpr auto hasLoadForecast(int) -> decltype(std::declval<T &>().LoadForecast(), bool()) { return true; }
    template <class T> static constexpr bool hasLoadForecast(...) { return false; }
    template <class T> static constexpr auto hasLoadDiamondData(int) -> decltype(std::declval<T &>().LoadDiamondData(), bool()) { return true; }
    template <class T> static constexpr bool hasLoadDiamondData(...) { return false; }
    template <class T> static constexpr auto hasCloseWebview(int) -> decltype(std::declval<T &>().CloseWebview(), bool()) { return true; }
    template <class T> static constexpr bool hasCloseWebview(...) { return false; }
};
