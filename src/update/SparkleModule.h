#pragma once

// The update subsystem's state that outlives a run: whether to look for a
// newer version at start-up. The preferences file keeps it.
class SparkleModule {
public:
    static SparkleModule& instance();

    bool CheckAtStart = false;
};
