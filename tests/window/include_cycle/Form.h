// A form whose menu file, which has no header of its own, includes a room that includes the form.
#pragma once

class TForm {
public:
    void Menu();
};
