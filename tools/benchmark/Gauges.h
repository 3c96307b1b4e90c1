#pragma once

namespace bb {

// What the operating system says about this process. Times are in milliseconds from an arbitrary start.
class Gauges {
public:
    static double WallTime();
    // Of all threads, the rasteriser's among them.
    static double ProcessorTime();
    static double ThreadTime();

    // In MiB. Resident memory includes the graphics driver's code.
    static double Resident();
    static double PeakResident();
    // What has been allocated and not freed.
    static double Heap();

    // How many threads of the whole machine wanted to run during the last minute.
    static double MachineLoad();
};

} // namespace bb
