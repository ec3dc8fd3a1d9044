// The name advisor for businesses (reading id 9): the name advisor's screen on its business
// variant, without a gender, with its own history, script, chapter and messages' timing.
#pragma once

#include "NameAnalyzerModule.h"

class ObjectNameAnalyzerModule : public NameAnalyzerModule
{
    Q_OBJECT
public:
    explicit ObjectNameAnalyzerModule(DisplayObject *parent = nullptr);
};
