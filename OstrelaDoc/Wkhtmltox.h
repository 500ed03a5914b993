#pragma once
// The HTML-to-PDF converter's C interface, served by running the wkhtmltopdf program: settings
// become its options, and the phase, progress, error and warning lines it prints become the
// callbacks, called on the converting thread while wkhtmltopdf_convert runs.
//
// Settings understood (others, and values the library would not read, are refused with 0 and
// the setting keeps its default):
//   global: out, size.pageSize, dpi, margin.top, margin.bottom, margin.left, margin.right,
//           orientation, colorMode ("Color", "Grayscale"), imageDPI, and any web.* object
//           setting, which then applies to every object;
//   object: page, web.background, web.defaultEncoding, web.enableJavascript,
//           web.enableIntelligentShrinking, load.blockLocalFileAccess, load.allow (each call adds
//           a folder that a blocked page may still read).
// The program build at hand has no image resolution or shrinking options: those two settings
// are accepted and have no effect.

extern "C" {

struct wkhtmltopdf_global_settings;
struct wkhtmltopdf_object_settings;
struct wkhtmltopdf_converter;

typedef void (*wkhtmltopdf_str_callback)(wkhtmltopdf_converter* converter, const char* message);
typedef void (*wkhtmltopdf_int_callback)(wkhtmltopdf_converter* converter, const int value);
typedef void (*wkhtmltopdf_void_callback)(wkhtmltopdf_converter* converter);

int wkhtmltopdf_init(int use_graphics);
int wkhtmltopdf_deinit();

wkhtmltopdf_global_settings* wkhtmltopdf_create_global_settings();
void wkhtmltopdf_destroy_global_settings(wkhtmltopdf_global_settings* settings);
int wkhtmltopdf_set_global_setting(wkhtmltopdf_global_settings* settings, const char* name, const char* value);

wkhtmltopdf_object_settings* wkhtmltopdf_create_object_settings();
void wkhtmltopdf_destroy_object_settings(wkhtmltopdf_object_settings* settings);
int wkhtmltopdf_set_object_setting(wkhtmltopdf_object_settings* settings, const char* name, const char* value);

// The converter refers to the settings; they must outlive it.
wkhtmltopdf_converter* wkhtmltopdf_create_converter(wkhtmltopdf_global_settings* settings);
void wkhtmltopdf_destroy_converter(wkhtmltopdf_converter* converter);
// In-memory data is not supported: data must be null.
void wkhtmltopdf_add_object(wkhtmltopdf_converter* converter, wkhtmltopdf_object_settings* settings, const char* data);

void wkhtmltopdf_set_phase_changed_callback(wkhtmltopdf_converter* converter, wkhtmltopdf_void_callback callback);
void wkhtmltopdf_set_progress_changed_callback(wkhtmltopdf_converter* converter, wkhtmltopdf_int_callback callback);
void wkhtmltopdf_set_error_callback(wkhtmltopdf_converter* converter, wkhtmltopdf_str_callback callback);
void wkhtmltopdf_set_warning_callback(wkhtmltopdf_converter* converter, wkhtmltopdf_str_callback callback);

// 1 when the PDF was written. The target appears only complete: the program writes a temporary
// file beside it, which is renamed on success and removed on failure.
int wkhtmltopdf_convert(wkhtmltopdf_converter* converter);
// The current phase, from 0.
int wkhtmltopdf_current_phase(wkhtmltopdf_converter* converter);
int wkhtmltopdf_phase_count(wkhtmltopdf_converter* converter);
}
