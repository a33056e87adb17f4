#pragma once

// Registers every behaviour type of the game, in the order of the game's layers.
void RegisterGameTypes();
