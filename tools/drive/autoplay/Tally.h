#pragma once

namespace Orvanstead::Drive {

/// What an autoplay has got done.
struct Tally {
    int days = 0;
    int checkins = 0;
    /// Whole rooms, and pieces of lobby trash.
    int cleaned = 0;
    int refills = 0;
    int purchases = 0;
};

}
