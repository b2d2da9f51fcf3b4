/*
 * Defines the form's Menu() by calling Room(), so the form depends on the room.
 */
#include "ui/Form.h"
#include "ui/Room.h"

void TForm::Menu() { Room(); }
