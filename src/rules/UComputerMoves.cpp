// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UComputerMoves.h"

#include "Random.h"

namespace {

// Indexed [White][Gray]; either count runs from 0 to PositionCount.
using TScoreTable = std::array<std::array<bool, PositionCount + 1>, PositionCount + 1>;

using TUsedColors = std::array<bool, ColorCount>;

// Colours count from 1 and the flags from 0, so colour 6 uses element 5. Colour 0 must not be
// passed: its index would fall outside the array.
bool& UsedFlag(TUsedColors& Used, TColor Color) {
    return Used[Color - 1];
}

// Visits the 360 codes in lexicographic order. Every call keeps its own used-colour flags, so an
// enumeration nested inside another one never sees the outer one's colours.
template <typename TVisit>
void ForEachCode(TVisit&& Visit) {
    TUsedColors Used{};
    TCode Code{};
    for (TColor First = 1; First <= ColorCount; ++First) {
        Code[0] = First;
        UsedFlag(Used, First) = true;
        for (TColor Second = 1; Second <= ColorCount; ++Second) {
            if (UsedFlag(Used, Second)) {
                continue;
            }
            Code[1] = Second;
            UsedFlag(Used, Second) = true;
            for (TColor Third = 1; Third <= ColorCount; ++Third) {
                if (UsedFlag(Used, Third)) {
                    continue;
                }
                Code[2] = Third;
                UsedFlag(Used, Third) = true;
                // The fourth colour needs no flag of its own, since no loop runs inside this one.
                // The outer loops clear theirs after use, so the colour is free again for later
                // codes.
                for (TColor Fourth = 1; Fourth <= ColorCount; ++Fourth) {
                    if (UsedFlag(Used, Fourth)) {
                        continue;
                    }
                    Code[3] = Fourth;
                    Visit(Code);
                }
                UsedFlag(Used, Third) = false;
            }
            UsedFlag(Used, Second) = false;
        }
        UsedFlag(Used, First) = false;
    }
}

// Every recorded row is scored, even after the first mismatch.
bool IsConsistent(TCode Code, std::uint8_t Count, const TMoves& Moves, const TScores& Scores) {
    bool Consistent = true;
    // With a Count of 0 nothing is compared and every code passes.
    for (std::uint8_t Row = 0; Row < Count; ++Row) {
        // The tested code stands in the guess's place, although the recorded score was made with
        // the played guess there. The result is the same either way as long as neither code
        // repeats a colour.
        if (!(GetScore(Code, Moves[Row]) == Scores[Row])) {
            Consistent = false;
        }
    }
    return Consistent;
}

std::int32_t CountConsistentCodes(std::uint8_t Count, const TMoves& Moves, const TScores& Scores) {
    std::int32_t Consistent = 0;
    ForEachCode([&](TCode Code) {
        if (IsConsistent(Code, Count, Moves, Scores)) {
            ++Consistent;
        }
    });
    return Consistent;
}

// Looks only at the positions before Position, so a code still being filled can be tested.
bool IsColorBefore(TCode Code, std::uint8_t Position, TColor Color) {
    for (std::uint8_t Earlier = 0; Earlier < Position; ++Earlier) {
        if (Code[Earlier] == Color) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Guess (1,2,3,4) against code (1,3,2,5): position 1 matches and counts as gray, 2 and 3 are found
// elsewhere and count as white, 4 is not found. The score is 2 white, 1 gray.
TScore GetScore(TCode Guess, TCode Code) {
    TScore Score{0, 0};
    for (std::uint8_t Position = 0; Position < PositionCount; ++Position) {
        if (Code[Position] == Guess[Position]) {
            ++Score.Gray;
        } else {
            // Position itself need not be skipped, because the two codes are already known to
            // differ there.
            for (std::uint8_t Other = 0; Other < PositionCount; ++Other) {
                if (Guess[Position] == Code[Other]) {
                    ++Score.White;
                }
            }
        }
    }
    return Score;
}

bool HasRepeatedColor(TCode Code) {
    for (std::uint8_t Position = 1; Position < PositionCount; ++Position) {
        if (IsColorBefore(Code, Position, Code[Position])) {
            return true;
        }
    }
    return false;
}

TCode MakeRandomCode() {
    TCode Code{};
    for (std::uint8_t Position = 0; Position < PositionCount; ++Position) {
        TColor Color = 0;
        do {
            // Random gives 0 to 5, shifted here to 1 to 6. A colour already used is drawn again,
            // which leaves the remaining ones equally likely.
            Color = static_cast<TColor>(Random(ColorCount) + 1);
        } while (IsColorBefore(Code, Position, Color));
        Code[Position] = Color;
    }
    return Code;
}

std::array<TCode, CodeCount> ListAllCodes() {
    std::array<TCode, CodeCount> Codes{};
    std::size_t Next = 0;
    // The enumeration visits exactly CodeCount codes, so Next ends at 360 and the array is filled
    // completely.
    ForEachCode([&](TCode Code) { Codes[Next++] = Code; });
    return Codes;
}

TCode ComputerMove(std::uint8_t MoveCount, TMoves Moves, TScores Scores) {
    if (MoveCount == 0) {
        return MakeRandomCode();
    }
    // Set beforehand because the search leaves Best alone when no code fits the history.
    TCode Best = NoConsistentCodeMove;
    SearchBestMove(MoveCount, Moves, Scores, TopSearchDepth, Best);
    return Best;
}

std::int32_t SearchBestMove(std::uint8_t Count, TMoves Moves, TScores Scores, std::uint8_t Depth,
                            TCode& Best) {
    // This ends the recursion: the top level calls itself one level deeper, and that call only
    // counts. The test on Count also keeps the writes to row Count below inside the arrays.
    if (Count == AttemptCount || Depth == CountingDepth) {
        return CountConsistentCodes(Count, Moves, Scores);
    }
    std::int32_t Min = NoCandidateWorstCase;
    ForEachCode([&](TCode Candidate) {
        // Only a code that could still be the secret is ever played.
        if (!IsConsistent(Candidate, Count, Moves, Scores)) {
            return;
        }
        // Marks which scores the candidate could get from the codes still possible. The candidate
        // is one of them, so the solved score is always marked and at least one code remains in
        // the worst case.
        TScoreTable Possible{};
        ForEachCode([&](TCode Hypothesis) {
            if (IsConsistent(Hypothesis, Count, Moves, Scores)) {
                const TScore Result = GetScore(Candidate, Hypothesis);
                Possible[Result.White][Result.Gray] = true;
            }
        });
        std::int32_t Worst = 0;
        for (std::uint8_t White = 0; White <= PositionCount; ++White) {
            for (std::uint8_t Gray = 0; Gray <= PositionCount; ++Gray) {
                if (!Possible[White][Gray]) {
                    continue;
                }
                // Moves and Scores are this call's own copies. The trial row is overwritten for
                // each score and candidate, and the consistency tests above read only the rows
                // before it, so nothing left here affects them.
                Moves[Count] = Candidate;
                Scores[Count] = TScore{White, Gray};
                TCode Scratch{};
                const std::int32_t Remaining =
                    SearchBestMove(Count + 1, Moves, Scores, Depth + 1, Scratch);
                // The worst case is the largest group a score can leave. A candidate whose scores
                // leave 5, 3 and 1 codes is rated 5, and one that leaves 4, 4 and 1 is rated 4 and
                // preferred.
                if (Remaining > Worst) {
                    Worst = Remaining;
                }
            }
        }
        // The strict comparison keeps the earlier candidate on a tie. The first consistent one
        // always gets in, because no count reaches the starting value of Min.
        if (Worst < Min) {
            Min = Worst;
            Best = Candidate;
        }
    });
    return Min;
}
