// The graphics driver is unloaded with the last window. What its globals still point to would then be
// reported as leaked, so the test programs keep their libraries to the end.
extern "C" int dlclose(void*) {
    return 0;
}
