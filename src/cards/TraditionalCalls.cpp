/*
 * Turns a bingo number from 1 to 90 into its customary call by looking it up in a fixed table of
 * 90 phrases, one for each number, then appending the number. It also says which game setups use
 * these calls.
 */
#include "cards/TraditionalCalls.h"

#include <array>

namespace {

// Call n is Calls[n - 1].
constexpr std::array<const char *, 90> Calls{
    "Kelly's eye",
    "One little duck",
    "Cup of tea",
    "Knock at the door",
    "Man alive",
    "Half a dozen",
    "Lucky seven",
    "Garden gate",
    "Doctor's orders",
    "Cock and hen",
    "Legs eleven",
    "One dozen",
    "Unlucky for some",
    "Valentine's day",
    "Young and keen",
    "Sweet sixteen",
    "Dancing queen",
    "Coming of age",
    "Goodbye teens",
    "One score",
    "Key of the door",
    "Two little ducks",
    "Thee and me",
    "Two dozen",
    "Duck and dive",
    "Pick and mix",
    "Gateway to heaven",
    "In a state",
    "Rise and shine",
    "Dirty Gertie",
    "Get up and run",
    "Buckle my shoe",
    "All the threes",
    "Ask for more",
    "Jump and jive",
    "Three dozen",
    "More than eleven",
    "Christmas cake",
    "Thirty-nine steps",
    "Naughty forty",
    "Time for fun",
    "Winnie the Pooh",
    "Down on your knees",
    "Droopy drawers",
    "Halfway there",
    "Up to tricks",
    "Four and seven",
    "Four dozen",
    "PC",
    "Half a century",
    "Tweak of the thumb",
    "Danny La Rue",
    "Stuck in the tree",
    "Man at the door",
    "Snakes alive",
    "Was she worth it?",
    "Heinz varieties",
    "Make them wait",
    "Brighton line",
    "Five dozen",
    "Baker's bun",
    "Tickety-boo",
    "Tickle me",
    "Red raw",
    "Old age pension",
    "Clickety click",
    "Stairway to heaven",
    "Saving grace",
    "Either way up",
    "Three score and ten",
    "Bang on the drum",
    "Six dozen",
    "Queen bee",
    "Candy store",
    "Strive and strive",
    "Trombones",
    "Sunset strip",
    "Heaven's gate",
    "One more time",
    "Eight and blank",
    "Stop and run",
    "Straight on through",
    "Time for tea",
    "Seven dozen",
    "Staying alive",
    "Between the sticks",
    "Torquay in Devon",
    "Two fat ladies",
    "Nearly there",
    "Top of the shop",
};

} // namespace

// True exactly when the setup's kind is Numbers90; no other field of the setup is looked at.
bool hasTraditionalCalls(const GameSetup &setup)
{
    return setup.kind == GameKindId::Numbers90;
}

QString traditionalCall(int number)
{
    // Numbers such as 0, negatives or 91 fail this check and give an empty string instead of
    // reading past the table. The int cast keeps the comparison signed, so a negative number is
    // not turned into a huge unsigned one.
    if (number < 1 || number > int(Calls.size()))
        return {};
    // The table starts at index 0, so 22 reads Calls[21] and returns "Two little ducks, 22".
    return QString::fromUtf8(Calls[number - 1]) + QStringLiteral(", ") + QString::number(number);
}
