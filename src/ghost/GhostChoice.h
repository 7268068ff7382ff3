#pragma once

namespace dh {

// Which of two runs of a section is kept as its ghost.
class GhostChoice {
public:
    // Runs closer than this went the same distance (a finished run always reads the
    // section's length; the centimetre absorbs the float text of older saves).
    static constexpr double kSameDistance = 0.01;

    struct Result {
        double distance = 0.0;
        double seconds = 0.0;
    };

    // The one that went further wins; over the same distance the faster; a tie keeps the stored.
    static bool Replaces(const Result& offered, const Result& stored);
};

} // namespace dh
