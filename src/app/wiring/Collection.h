#pragma once

#include "meta/collection/CollectionScreens.h"

namespace zolvane {

struct Home;
struct Interface;
struct Themes;

/// The trophy collection, to which later features add their pages, and the home screen's way into it.
struct Collection {
    Collection(Interface& interface, Themes& themes, Home& home);

    CollectionScreens screens;
};

} // namespace zolvane
