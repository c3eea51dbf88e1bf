#pragma once

namespace host {

// The product's bitmaps that the module looks up by name: "Hojas", the strip of eight node images
// of the organisation trees (folders by level, a page, an occupied and a vacant position), and
// "Arbol", the tree picture of a tree's root. Olive marks the transparent pixels.
void RegisterProductBitmaps();

}  // namespace host
