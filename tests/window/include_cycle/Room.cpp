/*
 * Gives Room() an empty body; including the form's header points the dependency back.
 */
#include "ui/Room.h"

#include "ui/Form.h"

void Room() {}
