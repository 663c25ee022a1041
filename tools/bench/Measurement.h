#pragma once

namespace Orvanstead::Bench {

/// In seconds. Processor time counts every thread, the software renderer's too.
struct Cost {
    double wall = 0;
    double processor = 0;

    /// Since some fixed moment.
    static Cost Now();

    Cost operator+(Cost other) const { return {wall + other.wall, processor + other.processor}; }
    Cost operator-(Cost other) const { return {wall - other.wall, processor - other.processor}; }
};

/// Of this process, in megabytes.
struct Footprint {
    /// What the system holds for it: the heap, the driver's buffers, the program's own pages.
    double resident = 0;
    /// The part of the heap that is allocated and not yet freed.
    double heap = 0;

    static Footprint Now();
};

/// What one run of a benchmark found. Plain bytes, since it is handed from one process to another.
struct Measurement {
    int frames = 0;
    Cost total;
    Cost worst;
    /// Of the last frame.
    int draws = 0;
    int triangles = 0;
    double peakMegabytes = 0;
    /// At the start and the end of a benchmark of growth.
    Footprint before;
    Footprint after;
    /// Of a benchmark whose quality adapts: the level it settled on, what that is, and how often it moved while timed,
    /// holding frames within that many seconds.
    int qualityLevel = -1;
    float worldScale = 1;
    bool isAntiAliased = true;
    int qualityMoves = 0;
    double frameBudget = 0;

    void AddFrame(Cost cost);
    Cost Mean() const { return {total.wall / frames, total.processor / frames}; }
};

}
