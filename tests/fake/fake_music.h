// fake_music.h -- stand-ins for both music players, which write their calls into the fake platform's log.
#pragma once

// What module_channel_cell gives on each of the fake module's four channels.
extern int fake_cell;
