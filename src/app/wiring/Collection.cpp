/*
 * Builds the collection's screens and gives the home screen a button that opens the first page.
 */
#include "app/wiring/Collection.h"

#include "app/wiring/Home.h"
#include "app/wiring/Interface.h"
#include "app/wiring/Themes.h"

namespace zolvane {

Collection::Collection(Interface& interface, Themes& themes, Home& home)
    : screens(themes.handler, interface.states.home) {
    interface.AddScreens([this, &home](Node& canvas) {
        // The pages are looked up at the click, since `Adventures` and `Daily` add theirs in
        // functions of their own.
        home.screen->AddCollectionButton().OnClick.Subscribe(canvas, [this] { screens.Pages().OpenFirst(); });
    });
}

} // namespace zolvane
