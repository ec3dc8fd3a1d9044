/*
 * Selects the business variant; NameAnalyzerModule supplies all the other behaviour.
 */
#include "ObjectNameAnalyzerModule.h"

ObjectNameAnalyzerModule::ObjectNameAnalyzerModule(DisplayObject *parent)
    : NameAnalyzerModule(NameAdvisorVariant::Business(), parent)
{
}
