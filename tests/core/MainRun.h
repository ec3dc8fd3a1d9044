// The real Main on a 600x900 stage against the real corvane-service with the test content: the
// set-up of the suites that drive the whole start-up through Main.
#pragma once

#include "GlobalVarContainer.h"
#include "Main.h"
#include "ServiceProcess.h"
#include "Stage.h"

#include <memory>

struct MainRun
{
    // Resets the shared state, starts the service and points the web-service client at it.
    // False when the service did not come up (its output says why).
    bool startService()
    {
        GlobalVarContainer::Reset();
        if (!service.start(0, QStringLiteral(CORVANE_TEST_CONTENT)))
            return false;
        service.useForClient();
        return true;
    }

    // Puts Main on the stage and shows it: the first resize starts the application.
    Main &showMain()
    {
        stage = std::make_unique<Stage>();
        stage->resize(600, 900);
        main = std::make_unique<Main>(stage.get());
        stage->show();
        return *main;
    }

    ServiceProcess service;
    std::unique_ptr<Stage> stage;
    std::unique_ptr<Main> main; // goes before the stage it is on
};
