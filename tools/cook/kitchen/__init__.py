"""Turns asset sources (SVG, ABC, YAML) into the files that the app loads."""
