#include "ui/Form.h"
