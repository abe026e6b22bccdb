// The welcome text as the catalogues take it, joined in order with nothing between them: the
// paragraphs, the lines of the list and each row of the score table, whose columns are aligned
// with spaces for the fixed-pitch welcome face.
#include "app/welcome_text.h"

#include "platform/translate.h"

const std::array<const char*, kWelcomePartCount> kWelcomeParts = {
    TranslatableText("Welcome",
                     "Welcome to Quickspy. After you read this, press the End key to start playing. Each game consists of 15 rounds. "
                     "The rounds are all the same. You'll see a screen that has a textured background covering the left four fifths (4/5) of the "
                     "display. Somewhere in that area there is a small red dot. Find it and click on it before the round ends, which will be "
                     "in about five (5) seconds. You may change the color of the dot to blue, purple, or black. Click on Help for additional information."),
    TranslatableText("Welcome", "\n\nA round ends in one of three ways: "),
    TranslatableText("Welcome", "\n1.  If you click on the red dot. You'll hear a 'ding' sound and your score will go up."),
    TranslatableText("Welcome", "\n2.  If you click anywhere else in the textured area. You'll hear a 'brrr' sound and your score will not go up."),
    TranslatableText("Welcome", "\n3.  If you time out. You'll hear a 'tick' sound and your score will not go up."),
    TranslatableText("Welcome",
                     "\nAfter a round ends, the next one starts right away except in the case of the last round. A game can end prematurely if "
                     "another application takes the display away from Quickspy. "),
    TranslatableText("Welcome", "\n\nScores are listed below:   Normal Game   Hard Game (normal x 6)"),
    TranslatableText("Welcome", "\n  One round..................... 10          60  points "),
    TranslatableText("Welcome", "\n  Two rounds in a row........... 30         180  points."),
    TranslatableText("Welcome", "\n  Three rounds in a row......... 60         360  points."),
    TranslatableText("Welcome", "\n  Four rounds in a row......... 100         600  points."),
    TranslatableText("Welcome", "\n  Five rounds in a row......... 200        1200  points."),
    TranslatableText("Welcome", "\n  Six rounds in a row.......... 400        2400  points."),
    TranslatableText("Welcome", "\n  Seven rounds in a row........ 700        4200  points."),
    TranslatableText("Welcome", "\n  Eight rounds in a row....... 1100        6600  points."),
    TranslatableText("Welcome", "\n  Nine rounds in a row........ 1700       10200  points."),
    TranslatableText("Welcome", "\n  Ten rounds in a row......... 2600       15600  points."),
    TranslatableText("Welcome", "\n  Eleven rounds in a row...... 3800       22800  points."),
    TranslatableText("Welcome", "\n  Twelve rounds in a row...... 5600       33600  points."),
    TranslatableText("Welcome", "\n  Thirteen rounds in a row.... 8000       48000  points."),
    TranslatableText("Welcome", "\n  Fourteen rounds in a row... 11000       66000  points."),
    TranslatableText("Welcome", "\n  Fifteen rounds in a row.... 15000       90000  points. This is a perfect game. "),
    TranslatableText("Welcome",
                     "\n\nFor example, suppose you get the first six rounds (400 points), then miss the seventh round, and then get the "
                     "remaining eight rounds (1100 points). Your total score would be 1500 (400 from the first six rounds, plus 1100 from the last "
                     "eight rounds.)"),
};
