#pragma once

#include <ctime>

// CPU time of the calling thread, in ms: what a piece of work costs, whatever else the
// machine runs meanwhile. Drawing and the movie run on this one thread.
inline double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// CPU time of the whole process, in ms: the toolkit hands large blends and fills to worker
// threads of its own, whose share the calling thread's time leaves out.
inline double processCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}
