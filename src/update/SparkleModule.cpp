#include "update/SparkleModule.h"

SparkleModule& SparkleModule::instance()
{
    static SparkleModule theModule;
    return theModule;
}
