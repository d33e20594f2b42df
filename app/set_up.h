// set_up.h -- everything that is built before the display opens.
#pragma once

// Called first by main: the pages, texts, pictures and tables, with the editorial on show.
void set_up_tables();
