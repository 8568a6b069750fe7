// What the main window does to the host's view. "Matching" are the objects of the chosen rows; with `keep`, what is
// shown, selected or coloured already stays so.
#pragma once

#include "ui/main_window/chosen_nodes.h"

namespace model_commands {

struct Request {
    Nodes nodes;
    bool keep = false;
    objects::Argb nonMatchingColor = objects::NoColor;
};

using Command = void (*)(const Request &);

void showMatching(const Request &request);
void showNonMatching(const Request &request);
void hideMatching(const Request &request);
void hideNonMatching(const Request &request);

void selectMatching(const Request &request);
void selectNonMatching(const Request &request);
void unselectMatching(const Request &request);
void unselectNonMatching(const Request &request);

/// Each object gets the colour that it has in its group.
void colorMatching(const Request &request);
void colorNonMatching(const Request &request);
void discolorMatching(const Request &request);
void discolorNonMatching(const Request &request);

void resetVisibility();
void resetSelection();
void resetColoring();
void resetAll();

} // namespace model_commands
