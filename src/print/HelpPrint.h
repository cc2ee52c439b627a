#pragma once

// "Page Setup": the page setup dialog; a confirmed setup is kept in Module1.PageSetUp for this run.
void runPageSetup();
// "Print Help": the help text on numbered pages with a time and date footer.
void printHelp();
