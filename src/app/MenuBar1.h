#pragma once

class App;
class QMenuBar;

// The menu bar the control panel carries: File, Edit, Check for Update, Game and "Help ". Every item has a
// unique object name by which it can be found.
QMenuBar *buildMenuBar1(App &app);
