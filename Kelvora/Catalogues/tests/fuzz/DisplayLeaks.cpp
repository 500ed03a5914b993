// The catalogue targets make windows, so the display's own libraries keep what they keep for the
// process (the list of OstrelaBIM/Control/tests/fuzz/display.supp): a clean run exits 0.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:swrast_dri.so\nleak:libfontconfig.so\nleak:libglib-2.0.so\nleak:libdbus-1.so\n";
}
